#pragma once
#include "foundation/ComponentCore.h"

// Placeholder kept in the scenes; it does nothing.
class CheckANR : public ComponentCore {};
