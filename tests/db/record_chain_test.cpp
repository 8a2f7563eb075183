/*
 * Checks the db::chain helpers that append, insert, unlink and free nodes carrying prev and next
 * pointers, and the RecordChain<Node> wrapper that also keeps a tail and a count. Each test builds
 * its chain by hand with Chain, acts on it through the toolkit, then reads it back with describe,
 * which walks the next links and checks every prev link against them. Chain's destructor frees
 * whatever head still reaches, so a node that a test detaches must be deleted by the test itself.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "db/record_chain.h"

namespace {

struct Node {
    int id = 0;
    Node* prev = nullptr;
    Node* next = nullptr;
    Node* owned = nullptr; // what freeAll's hook frees
};

// A chain of nodes 1..count, linked by hand so that the toolkit is not its own witness.
struct Chain {
    std::vector<Node*> nodes;
    Node* head = nullptr;

    // Links node k to node k-1 in both directions; a count of 0 leaves head null, so the
    // destructor frees nothing.
    explicit Chain(int count)
    {
        for (int id = 1; id <= count; ++id) {
            Node* n = new Node{id};
            if (!nodes.empty()) {
                n->prev = nodes.back();
                nodes.back()->next = n;
            }
            nodes.push_back(n);
        }
        head = nodes.empty() ? nullptr : nodes.front();
    }
    // Frees whatever head points at when the test ends, so nodes appended through chain.head are
    // freed here too, and a head that freeAll has set to null leaves nothing to free.
    ~Chain() { db::chain::freeAll(head); }
    Chain(const Chain&) = delete;
    Chain& operator=(const Chain&) = delete;

    // Ids are 1-based, so at(1) is nodes[0].
    Node* at(int id) const { return nodes[size_t(id - 1)]; }
};

// The ids in order, "-" for an empty chain; "broken" where a prev link does
// not point back or the head has a prev.
std::string describe(const Node* head)
{
    if (!head)
        return "-";
    if (head->prev)
        return "broken";
    std::string text;
    for (const Node* n = head; n; n = n->next) {
        // This is checked before the id is added, so one bad link anywhere turns the whole result
        // into "broken" rather than a partial list.
        if (n->next && n->next->prev != n)
            return "broken";
        text += (text.empty() ? "" : " ") + std::to_string(n->id);
    }
    return text;
}

struct Case {
    const char* what;
    int length;
    int at; // a node of the chain, by id
    std::string expected;
};

TEST(RecordChain, AppendWalksToTheEndAndTellsThePosition)
{
    for (const Case& c : {Case{"empty", 0, 0, "9"}, Case{"single", 1, 0, "1 9"}, Case{"three", 3, 0, "1 2 3 9"}}) {
        Chain chain(c.length);
        // prev and next both start at the old head, so the expectations below show that append
        // rewrites the new node's links rather than keeping them.
        Node* added = new Node{9, chain.head, chain.head}; // stale links must go
        // The returned position is the number of nodes before the new one: 0 for an empty chain, 3
        // after nodes 1..3.
        EXPECT_EQ(db::chain::append(chain.head, added), c.length) << c.what;
        EXPECT_EQ(describe(chain.head), c.expected) << c.what;
        EXPECT_EQ(added->next, nullptr) << c.what;
        EXPECT_EQ(db::chain::last(chain.head), added) << c.what;
    }
    // The cast gives the argument type Node* instead of std::nullptr_t.
    EXPECT_EQ(db::chain::last(static_cast<Node*>(nullptr)), nullptr);
}

TEST(RecordChain, AppendAfterAKeptTailBuildsInArrivalOrder)
{
    Node* head = nullptr;
    Node* tail = nullptr;
    for (int id = 1; id <= 3; ++id) {
        // This overload also moves tail to the new node, so after id 2 tail is node 2.
        db::chain::append(head, tail, new Node{id});
        EXPECT_EQ(tail->id, id);
    }
    EXPECT_EQ(describe(head), "1 2 3");
    // These nodes belong to no Chain, so this freeAll both checks the count and frees them.
    EXPECT_EQ(db::chain::freeAll(head), 3);
}

TEST(RecordChain, InsertBeforeHeadMiddleAndTail)
{
    for (const Case& c : {Case{"single", 1, 1, "9 1"}, Case{"head", 3, 1, "9 1 2 3"}, Case{"middle", 3, 2, "1 9 2 3"},
                          Case{"tail", 3, 3, "1 2 9 3"}}) {
        Chain chain(c.length);
        // In the single and head cases the new node goes before the head, so chain.head must move
        // to it.
        db::chain::insertBefore(chain.head, chain.at(c.at), new Node{9});
        EXPECT_EQ(describe(chain.head), c.expected) << c.what;
    }
}

TEST(RecordChain, UnlinkFromHeadMiddleAndTailLeavesTheRecordLoose)
{
    for (const Case& c : {Case{"single", 1, 1, "-"}, Case{"head", 3, 1, "2 3"}, Case{"middle", 3, 2, "1 3"},
                          Case{"tail", 3, 3, "1 2"}}) {
        Chain chain(c.length);
        Node* taken = chain.at(c.at);
        db::chain::unlink(chain.head, taken);
        EXPECT_EQ(describe(chain.head), c.expected) << c.what;
        EXPECT_EQ(taken->prev, nullptr) << c.what;
        EXPECT_EQ(taken->next, nullptr) << c.what;
        // unlink leaves the node outside the chain, so Chain's destructor would not free it.
        delete taken;
    }
}

TEST(RecordChain, FreeAllCountsCallsTheHookAndEmptiesTheHead)
{
    for (int length : {0, 1, 3}) {
        Chain chain(length);
        for (Node* n : chain.nodes)
            n->owned = new Node{100 + n->id};
        std::vector<int> hooked;
        EXPECT_EQ(db::chain::freeAll(chain.head,
                                     [&hooked](Node* n) {
                                         hooked.push_back(n->id);
                                         delete n->owned;
                                     }),
                  length);
        // freeAll nulls the head it is given, which leaves the Chain destructor nothing to free;
        // with length 0 the hook is never called.
        EXPECT_EQ(chain.head, nullptr);
        EXPECT_EQ(hooked.size(), size_t(length));
    }
}

TEST(RecordChain, ChainOfATransferCountsReleasesAndFrees)
{
    RecordChain<Node> chain;
    for (int id = 1; id <= 3; ++id)
        chain.append(new Node{id});
    EXPECT_EQ(chain.count, 3);
    Node* released = chain.release();
    EXPECT_EQ(describe(released), "1 2 3");
    EXPECT_EQ(chain.head, nullptr);
    EXPECT_EQ(chain.count, 0);
    for (Node* n = released; n;)
        chain.append(std::exchange(n, n->next));
    chain.freeAll(); // ASan reports what it would leak
    EXPECT_EQ(chain.head, nullptr);
    EXPECT_EQ(chain.tail, nullptr);
    EXPECT_EQ(chain.count, 0);
}

} // namespace
