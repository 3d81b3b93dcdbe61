#include "track/TextLines.h"
