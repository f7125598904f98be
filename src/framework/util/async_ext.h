#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace tallygrid {

// A loop whose steps finish in their own time.
class AsyncExt {
public:
    using Next = std::function<void()>;

    // Calls `block(item, next)` for one item after another, going on each time that `next` is called, and
    // then `cb`. The loop lives for as long as someone holds `next`.
    template <class T, class Block>
    static void ForEachAsync(std::vector<T> sequence, Block block, std::function<void()> cb) {
        Step(std::make_shared<AsyncLoop<T>>(
            AsyncLoop<T>{std::move(sequence), std::move(block), std::move(cb)}));
    }

private:
    template <class T>
    struct AsyncLoop {
        std::vector<T> Items;
        std::function<void(T& item, Next next)> Block;
        std::function<void()> OnDone;
        std::size_t Position = 0;
    };

    template <class T>
    static void Step(std::shared_ptr<AsyncLoop<T>> loop) {
        if (loop->Position == loop->Items.size()) {
            loop->OnDone();
            return;
        }
        loop->Block(loop->Items[loop->Position++], [loop] { Step(loop); });
    }
};

}  // namespace tallygrid
