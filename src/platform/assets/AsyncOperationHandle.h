#pragma once
// Shared handle of one asynchronous load or instantiation. The status and
// result change only on the main thread, at the delivery step of a frame
// after the request; completion callbacks run there too.
#include "platform/assets/AsyncStatus.h"
#include "platform/core/Ref.h"

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace platform {

class SceneObject;

// What an operation yields: a shared asset, or a handle for instantiated objects.
template <typename T> struct AssetResult { using type = std::shared_ptr<T>; };
template <> struct AssetResult<SceneObject> { using type = Ref<SceneObject>; };

// Copyable handle to the shared state of an operation.
template <typename T> class AsyncOperationHandle {
  public:
    using ResultType = typename AssetResult<T>::type;
    using Callback = std::function<void(AsyncOperationHandle&)>;

    AsyncOperationHandle() = default;
    // A handle with fresh shared state for `address` (made by the AssetLoader).
    explicit AsyncOperationHandle(std::string address) : state_(std::make_shared<State>()) {
        state_->address = std::move(address);
    }

    // True when the handle refers to an operation (it may still be running).
    bool isValid() const { return state_ != nullptr; }
    AsyncStatus status() const { return state_ ? state_->status : AsyncStatus::None; }
    bool isDone() const { return status() != AsyncStatus::None; }
    // The asset (empty until Succeeded).
    const ResultType& result() const { return state_->result; }
    // Why it failed ("" unless Failed).
    const std::string& error() const { return state_->error; }
    const std::string& address() const { return state_->address; }

    // Calls `callback` on completion (at once when already done).
    void completed(Callback callback) { completed(std::move(callback), {}); }
    // As above, but the call is dropped if `owner` has died by then.
    void completed(Callback callback, Ref<Tracked> owner) {
        if (!state_)
            return;
        if (isDone()) {
            if (!owner.id().generation || owner)
                callback(*this);
            return;
        }
        state_->callbacks.push_back({std::move(callback), owner, owner.id().generation != 0});
    }

    // Loader side: records the outcome and runs the callbacks.
    void finish(AsyncStatus status, ResultType result, std::string error) {
        state_->status = status;
        state_->result = std::move(result);
        state_->error = std::move(error);
        auto callbacks = std::move(state_->callbacks);
        for (auto& c : callbacks)
            if (!c.owned || c.owner)
                c.callback(*this);
    }

    friend bool operator==(const AsyncOperationHandle& a, const AsyncOperationHandle& b) {
        return a.state_ == b.state_;
    }

  private:
    struct Pending {
        Callback callback;
        Ref<Tracked> owner;
        bool owned;
    };
    struct State {
        std::string address;
        AsyncStatus status = AsyncStatus::None;
        ResultType result{};
        std::string error;
        std::vector<Pending> callbacks;
    };
    std::shared_ptr<State> state_;
};

} // namespace platform
