// No writing through mapped pages on this system (ecriture_projection.h).
#include "ecriture_projection.h"

// No mapping writer on this system: the caller's ordinary write serves.
TProjection EcrireParProjection(int, const std::vector<std::string_view>&, std::size_t, off_t,
                                std::size_t)
{
    return TProjection::Impossible;
}
