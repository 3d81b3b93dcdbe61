#include "track/JumpStatistics.h"
