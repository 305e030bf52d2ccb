/*
 * Copies a declared screen by position, so the arguments must follow the member order of
 * ScreenContract.
 */
#include "core/workspace/screen_contract.h"

namespace nuvra {

ScreenContract ScreenContractAdapter::toRuntimeContract(const ScreenContract& contract) {
    return ScreenContract{contract.code,    contract.appCode, contract.titleKey, contract.titleAr,
                          contract.titleEn, contract.route,   contract.builder};
}

}  // namespace nuvra
