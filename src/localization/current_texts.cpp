/*
 * Keeps one non-owning pointer to the owner registered last; Unregister from an owner already
 * replaced leaves the newer one in place.
 */
#include "localization/current_texts.h"

namespace localization {

namespace {

const CurrentTexts* gOwner = nullptr;

}  // namespace

const CurrentTexts* CurrentTexts::Get() {
    return gOwner;
}

void CurrentTexts::Register(const CurrentTexts& owner) {
    gOwner = &owner;
}

void CurrentTexts::Unregister(const CurrentTexts& owner) {
    if (gOwner == &owner) gOwner = nullptr;
}

}  // namespace localization
