/*
 * Checks the range before each cast, so that a damaged number gives None or Own and never a value
 * without a name.
 */
#include "key_settings.h"

namespace zensurex {

Scheme SchemeFromIndex(int index)
{
    return index >= 0 && index <= 3 ? static_cast<Scheme>(index) : Scheme::None;
}

Distribution DistributionFromIndex(int index)
{
    return index >= 0 && index <= 3 ? static_cast<Distribution>(index) : Distribution::None;
}

PercentTemplate PercentTemplateFromIndex(int index)
{
    return index >= 1 && index <= 2 ? static_cast<PercentTemplate>(index) : PercentTemplate::Own;
}

} // namespace zensurex
