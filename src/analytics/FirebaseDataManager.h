#pragma once
#include "foundation/ComponentCore.h"

// One of the game scene's analytics helpers; it has no settings and does nothing of its own yet.
class FirebaseDataManager : public ComponentCore {};
