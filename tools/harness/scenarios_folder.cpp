/*
 * Turns the QUELVANE_SCENARIOS macro into the folder that holds the scenarios.
 */
#include "harness/script.h"

namespace harness {

QDir scenariosFolder() {
    return {QUELVANE_SCENARIOS};
}

}  // namespace harness
