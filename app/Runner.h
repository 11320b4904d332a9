#pragma once

#include "app/Options.h"

namespace nuv {

// Runs the product with the given options; returns the process exit code.
int Run(const Options& options);

}  // namespace nuv
