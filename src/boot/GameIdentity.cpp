/*
 * Hands the engine its three fixed names in a single call.
 */
#include "boot/GameIdentity.h"

#include "engine/AppIdentity.h"

void GameIdentity::Apply() {
    engine::AppIdentity::Set({.folderName = "garden", .productName = "Garden", .packageId = "com.garden.merge"});
}
