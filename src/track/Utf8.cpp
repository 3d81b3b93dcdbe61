#include "track/Utf8.h"
