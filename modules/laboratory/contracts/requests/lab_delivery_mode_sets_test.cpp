/*
 * Runs each mode through both predicates, so a row also shows which set the mode must stay out of.
 */
#include "modules/laboratory/contracts/requests/lab_delivery_mode_sets.h"

#include <gtest/gtest.h>

namespace nuvra::lab {
namespace {

TEST(LabDeliveryModeSets, EachModeBelongsToItsOwnSetWhateverItsCase) {
    struct Case {
        const char* mode;
        bool field;
        bool customer;
    };
    // PICKUP and the empty string belong to neither set, so a false from one predicate does not
    // mean a true from the other.
    for (const Case& c : {Case{"FIELD_COLLECTION", true, false}, Case{"collection_visit", true, false},
                          Case{"Sampling_Team", true, false}, Case{"CUSTOMER_DELIVERY", false, true}, Case{"direct", false, true},
                          Case{"COURIER", false, true}, Case{"PICKUP", false, false}, Case{"", false, false}}) {
        EXPECT_EQ(labIsFieldCollectionMode(QString::fromLatin1(c.mode)), c.field) << c.mode;
        EXPECT_EQ(labIsCustomerDeliveryMode(QString::fromLatin1(c.mode)), c.customer) << c.mode;
    }
}

}  // namespace
}  // namespace nuvra::lab
