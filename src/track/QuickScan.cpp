#include "track/QuickScan.h"
