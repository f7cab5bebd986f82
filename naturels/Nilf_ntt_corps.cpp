// The tables of roots of unity, one per prime and direction.
#include "Nilf_ntt_corps.h"

namespace ntt {

Table& TableDe(int premier, bool inverse)
{
    static Table tables[6] = {
        Table(Premiers[0], false), Table(Premiers[0], true), Table(Premiers[1], false),
        Table(Premiers[1], true),  Table(Premiers[2], false), Table(Premiers[2], true),
    };
    return tables[2 * premier + (inverse ? 1 : 0)];
}

}  // namespace ntt
