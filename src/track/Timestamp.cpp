#include "track/Timestamp.h"
