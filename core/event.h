#pragma once
// A hook that several listeners can attach to (the dataset's before/after
// events, a field's OnChange). Handlers run in the order they were added; a
// handler that throws stops the rest and the exception reaches whoever fired
// the event (a before-event's throw cancels the operation).
#include <functional>
#include <utility>
#include <vector>

namespace pp {

template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    // Adds a handler; the id removes it again.
    int add(Handler handler) {
        handlers_.push_back({nextId_, std::move(handler)});
        return nextId_++;
    }
    Event& operator+=(Handler handler) {
        add(std::move(handler));
        return *this;
    }
    void remove(int id) {
        for (auto it = handlers_.begin(); it != handlers_.end(); ++it)
            if (it->first == id) {
                handlers_.erase(it);
                return;
            }
    }
    void clear() { handlers_.clear(); }
    bool empty() const { return handlers_.empty(); }

    // Calls every handler; a handler added or removed while firing takes
    // effect the next time.
    void operator()(Args... args) const {
        if (handlers_.empty()) return;
        const auto copy = handlers_;
        for (const auto& h : copy) h.second(args...);
    }

private:
    std::vector<std::pair<int, Handler>> handlers_;
    int nextId_ = 1;
};

}  // namespace pp
