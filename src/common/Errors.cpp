#include "src/common/Errors.h"
