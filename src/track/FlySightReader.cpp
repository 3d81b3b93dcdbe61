#include "track/FlySightReader.h"
