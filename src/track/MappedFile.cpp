#include "track/MappedFile.h"
