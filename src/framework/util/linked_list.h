#pragma once

#include <memory>
#include <stdexcept>
#include <utility>

namespace tallygrid {

// The operations of a list whose items are counted by position.
template <class T>
class IListDS {
public:
    virtual ~IListDS() = default;

    virtual int GetLenght() const = 0;
    virtual void Clear() = 0;
    virtual bool IsEmpty() const = 0;
    virtual bool IsFull() const = 0;
    virtual void Append(T item) = 0;
    virtual void Insert(int index) = 0;
    virtual T Delete(int index) = 0;
    virtual T GetElem(int index) const = 0;
    virtual int Locate(const T& value) const = 0;
};

// A singly linked list that its user links by hand from `Head`. It can count and clear itself; the
// operations on single items throw std::logic_error unless a subclass supplies them.
template <class T>
class LinkedList : public IListDS<T> {
public:
    struct Node {
        Node() = default;
        explicit Node(T value, std::shared_ptr<Node> next = nullptr)
            : Data(std::move(value)), Next(std::move(next)) {}
        explicit Node(std::shared_ptr<Node> next) : Next(std::move(next)) {}

        // Lets go of the tail in a loop, as a long list would overflow the stack otherwise.
        ~Node() {
            while (Next.use_count() == 1) Next = std::move(Next->Next);
        }

        T Data{};
        std::shared_ptr<Node> Next;
    };

    std::shared_ptr<Node> Head;

    int GetLenght() const override {
        int length = 0;
        for (const Node* node = Head.get(); node; node = node->Next.get()) ++length;
        return length;
    }

    void Clear() override { Head.reset(); }
    bool IsEmpty() const override { return !Head; }
    bool IsFull() const override { return false; }

    void Append(T) override { NotImplemented(); }
    void Insert(int) override { NotImplemented(); }
    T Delete(int) override { NotImplemented(); }
    T GetElem(int) const override { NotImplemented(); }
    int Locate(const T&) const override { NotImplemented(); }

private:
    [[noreturn]] static void NotImplemented() { throw std::logic_error("The operation is not implemented"); }
};

}  // namespace tallygrid
