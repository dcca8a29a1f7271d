/*
 * Locks or frees a button together with the look of its images, skipping parts not set.
 */
#include "ui/InteractableButton.h"

#include "ui/ScaleButton.h"

void InteractableButton::SetInteractable(bool interactable) {
    if (button) button->SetInteractable(interactable);
    for (auto* img : images) {
        if (!img) continue;
        if (interactable) img->ClearMaterial();
        else img->SetMaterial(grayMaterial);
    }
}
