// One hook that a lower layer raises and the program fills: the handler in
// force (none at first) and its change, which gives back the handler before
// so that a caller (a test) can put it back.
#pragma once

namespace services {

template <class Handler>
class HandlerSlot {
public:
    Handler set(Handler handler) {
        Handler before = handler_;
        handler_ = handler;
        return before;
    }
    Handler get() const { return handler_; }

private:
    Handler handler_ = nullptr;
};

}  // namespace services
