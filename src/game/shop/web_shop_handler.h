#pragma once

#include "net/message_handler.h"

namespace talvero {

/// Everything that is bought with gold or with real money.
class WebShopHandler : public MessageHanlder, public Singleton<WebShopHandler> {
public:
    WebShopHandler();

    void sendOpenList() const;
    void sendBuy(int id, int count) const;
    void sendLiBao() const;
    void sendBuyLiBao(int id) const;
    void sendOpenBuyVig() const;
    void sendBuyVig() const;
    void sendChong() const;
};

}  // namespace talvero
