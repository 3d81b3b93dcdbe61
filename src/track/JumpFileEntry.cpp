#include "track/JumpFileEntry.h"
