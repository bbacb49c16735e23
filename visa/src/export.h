// Marks the vi* entry points as the only symbols the library exports.
#pragma once

#define ONDRI_VISA_API extern "C" __attribute__((visibility("default")))
