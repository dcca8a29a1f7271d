#pragma once
#include "foundation/ComponentCore.h"

// The game scene's place for the cloud copy of the player's progress; it has nothing to do yet.
class FirebaseDataManager : public ComponentCore {};
