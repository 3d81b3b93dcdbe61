#include "track/PhaseDetection.h"
