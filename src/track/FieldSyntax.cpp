#include "track/FieldSyntax.h"
