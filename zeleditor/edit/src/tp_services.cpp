/*
 * Lists a TP's services of one kind, in the reverse of their linked-list order; a null TP gives
 * none.
 */
#include "edit/tp_services.h"

#include <algorithm>

namespace edit {

std::vector<const ServRecord*> tpServices(const TpRecord* tp, ServiceKind kind)
{
    std::vector<const ServRecord*> services;
    for (const ServRecord* serv = tp ? tp->firstServ : nullptr; serv; serv = serv->next)
        if (isOfKind(serv, kind))
            services.push_back(serv);
    std::reverse(services.begin(), services.end());
    return services;
}

} // namespace edit
