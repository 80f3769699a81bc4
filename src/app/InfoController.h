#pragma once
#include "support/PopupController.h"

namespace kivo {

// The information popup: the developer icon leads to the developer's page in the store.
class InfoController : public PopupController {
public:
    static const char* devStoreUrlIOS();
    static const char* devStoreUrlAndroid();

    void CloseClick();
    void IconDown();
    void IconClick();
};

}  // namespace kivo
