#pragma once

// The languages that have a built-in XML string table "Languages/" + name. The numbers are kept
// by scene settings.
enum class Languages : int {
    vn = 0,
    en = 1,
};
