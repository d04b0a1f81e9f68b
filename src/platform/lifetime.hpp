#pragma once

// The one mechanism that lets a handler destroy whatever it likes. Everything that calls back later
// is a Task with an Owner, and is over as soon as that owner is. A callback may capture `this`.

#include <algorithm>
#include <concepts>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace zarvelo {

using Callback = std::function<void()>;

/// Something that tasks belong to. A node's life ends when it is removed; any other owner's, when
/// it is destroyed.
class Owner {
public:
    Owner() = default;
    Owner(const Owner&) = delete;
    Owner& operator=(const Owner&) = delete;
    ~Owner() { end_life(); }

    bool alive() const { return *alive_; }

protected:
    void end_life() { *alive_ = false; }

private:
    template <class T>
    friend class Weak;

    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

/// A pointer to an owner that may go first. It reads as null from then on.
template <class T>
class Weak {
public:
    Weak() = default;
    Weak(T& target) : target_(&target), alive_(target.alive_) {}
    template <std::derived_from<T> U>
    Weak(const Weak<U>& other) : target_(other.get()), alive_(other.alive_) {}

    T* get() const { return target_ && *alive_ ? target_ : nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    void reset() { *this = {}; }

private:
    template <class U>
    friend class Weak;

    T* target_ = nullptr;
    std::shared_ptr<const bool> alive_;
};

/// The state that a service keeps for one timer, tween, listener, request or the like.
class Task {
public:
    explicit Task(const Owner& owner) : owner_(owner) {}

    bool over() const { return ended_ || !owner_; }
    void end() { ended_ = true; }

    /// A paused timer or tween lets no time pass; a paused listener hears nothing.
    bool paused = false;

private:
    Weak<const Owner> owner_;
    bool ended_ = false;
};

/// What starting a task returns. Drop it to let the task run, or keep it in a Handle.
using Ticket = std::weak_ptr<Task>;

/// A place for one task. Filling it again, or destroying it, cancels what it held.
class Handle {
public:
    Handle() = default;
    Handle(Ticket task) : task_(std::move(task)) {}
    Handle(const Handle&) = delete;
    Handle& operator=(const Handle&) = delete;
    Handle& operator=(Ticket task) {
        cancel();
        task_ = std::move(task);
        return *this;
    }
    ~Handle() { cancel(); }

    /// A paused task counts as running; one that is making its last call does not.
    bool running() const {
        const auto task = task_.lock();
        return task && !task->over();
    }
    void cancel() {
        if (const auto task = std::exchange(task_, {}).lock()) task->end();
    }
    void pause(bool paused = true) {
        if (const auto task = task_.lock()) task->paused = paused;
    }
    /// Lets the task run on by itself: neither a new task here nor the handle's end cancels it.
    void release() { task_.reset(); }

private:
    Ticket task_;
};

/// A service's tasks, oldest first. They may be added and ended while the list is being walked.
template <std::derived_from<Task> T>
class TaskList {
public:
    template <class... Arguments>
    std::shared_ptr<T> add(Arguments&&... arguments) {
        return tasks_.emplace_back(std::make_shared<T>(std::forward<Arguments>(arguments)...));
    }

    /// Visits the running, unpaused tasks. One that is added meanwhile waits for the next walk.
    void for_each(std::invocable<T&> auto visit) {
        for (std::size_t i = 0, count = tasks_.size(); i < count; ++i) {
            if (T& task = *tasks_[i]; due(task)) visit(task);
        }
    }

    /// Visits them newest first, until `visit` answers true.
    bool any_from_newest(std::predicate<T&> auto visit) {
        for (std::size_t i = tasks_.size(); i-- > 0;) {
            if (T& task = *tasks_[i]; due(task) && visit(task)) return true;
        }
        return false;
    }

    /// Frees the tasks that are over. Never call it during a walk.
    void sweep() {
        std::erase_if(tasks_, [](const auto& task) { return task->over(); });
    }

    std::size_t running() const {
        return std::ranges::count_if(tasks_, [](const auto& task) { return !task->over(); });
    }

private:
    static bool due(const Task& task) { return !task.over() && !task.paused; }

    std::vector<std::shared_ptr<T>> tasks_;
};

}  // namespace zarvelo
