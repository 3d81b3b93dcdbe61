#include "datagen/SyntheticJump.h"
