#pragma once

// The quoting moved to the platform so the tools can write command lines too.
#include "platform/shell_quote.h"
