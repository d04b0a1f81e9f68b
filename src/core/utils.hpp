#pragma once

// The utility functions that nearly every scene needs.

#include "core/session.hpp"
#include "core/utils/analytics.hpp"
#include "core/utils/files.hpp"
#include "core/utils/general.hpp"
#include "core/utils/layout.hpp"
#include "core/utils/rate_dialog.hpp"
