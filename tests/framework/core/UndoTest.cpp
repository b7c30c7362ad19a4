/*
 * Runs small commands against one integer to check the undo manager's depth, dirty flag, pending
 * events and copying. A command takes effect as it is built; after that Execute swaps the old and
 * the new value, so the same call serves both undo and redo. Assign hands a command to the manager
 * and returns a weak pointer, through which a test can see how long the manager keeps it.
 */
#include <gmock/gmock.h>

#include "framework/core/Undo.h"

using namespace tqUndo;

namespace {

class Assignment : public Command {
public:
    // std::exchange writes the new value and leaves the old one in m_other, so inserting the
    // command must not execute it: that would swap the old value back.
    Assignment(int& target, int value)
        : Command(std::to_string(value), 0), m_target(target), m_other(std::exchange(target, value)) {}

    bool IsSameType(const Command&) const override { return true; }
    bool operator==(const Command& other) const override { return this == &other; }
    void Execute() override { std::swap(m_target, m_other); }

private:
    int& m_target;
    int m_other;
};

class UndoManager : public testing::Test {
protected:
    std::weak_ptr<Command> Assign(int newValue) {
        const auto command = std::make_shared<Assignment>(value, newValue);
        manager.InsertCommand(command, kInsertToUndoStack);
        return command;
    }

    // Declared before the manager so that it is destroyed after it, since the commands hold
    // references to it.
    int value = 0;
    TCUndoManager manager{3};
};

TEST_F(UndoManager, GoesBackToItsDepthAndForwardUntilANewStep) {
    for (int i = 1; i <= 5; ++i) Assign(i);
    EXPECT_EQ(manager.GetUndoCommandName(0), "5");
    EXPECT_EQ(manager.GetUndoCommandName(3), "");
    // With a depth of 3 the steps 3, 4 and 5 are left. Undoing 3 brings back 2, and the last two
    // calls find nothing to undo.
    for (int i = 0; i < 5; ++i) manager.Undo();
    EXPECT_EQ(value, 2);

    manager.Redo();
    EXPECT_EQ(value, 3);
    EXPECT_EQ(manager.GetRedoCommandName(0), "4");
    Assign(9);
    EXPECT_FALSE(manager.CanRedo());

    // The steps 3 and 9 are on the stack here. The lower level drops the older one, so one undo
    // leads from 9 to 3 and no further.
    manager.setUndoLevel(1);
    manager.Undo();
    EXPECT_EQ(value, 3);
    EXPECT_FALSE(manager.CanUndo());
}

TEST_F(UndoManager, IsCleanOnlyInTheMarkedState) {
    Assign(1);
    EXPECT_TRUE(manager.IsDirty());
    manager.SetClean();
    manager.Undo();
    EXPECT_TRUE(manager.IsDirty());
    manager.Redo();
    EXPECT_FALSE(manager.IsDirty());

    manager.Undo();
    // Replaces the undone step whose result was marked, so no undo or redo can lead back to the
    // clean state.
    Assign(2);
    EXPECT_TRUE(manager.IsDirty());
    manager.Undo();
    EXPECT_TRUE(manager.IsDirty());
}

// Each script is run on a new manager: a for a new step, u for undo, r for redo and c for SetClean. After each
// letter the manager is clean or dirty as the digit under it says.
TEST_F(UndoManager, IsCleanWheneverItIsBackInTheMarkedState) {
    const std::pair<const char*, const char*> scripts[] = {
        {"au", "10"},
        {"aauu", "1110"},
        {"aurur", "10101"},
        {"acau", "1010"},
        {"acuurr", "101100"},
        {"aaucrru", "1110110"},
        // The marked state was among the steps that the new one discarded.
        {"acuau", "10111"},
        {"uucau", "00010"},
    };
    for (const auto& [script, expected] : scripts) {
        manager = TCUndoManager();
        std::string dirty;
        for (const char* letter = script; *letter; ++letter) {
            if (*letter == 'a') Assign(value + 1);
            if (*letter == 'u') manager.Undo();
            if (*letter == 'r') manager.Redo();
            if (*letter == 'c') manager.SetClean();
            dirty += manager.IsDirty() ? '1' : '0';
        }
        EXPECT_EQ(dirty, expected) << script;
    }
}

TEST_F(UndoManager, HandsPendingEventsToTheNextCommand) {
    for (const char* name : {"Bass", "Treble", "Bass"}) manager.addEvent(name);
    EXPECT_EQ(manager.getNumPendingEvents(), 2u);
    EXPECT_EQ(Assign(1).lock()->getEvents(), (EventSet{"Bass", "Treble"}));
    EXPECT_EQ(manager.getNumPendingEvents(), 0u);
}

TEST_F(UndoManager, CopiesShareTheirCommands) {
    const std::weak_ptr<Command> command = Assign(1);
    TCUndoManager copy = manager;
    manager = TCUndoManager();
    copy.Undo();
    EXPECT_EQ(value, 0);
    EXPECT_FALSE(command.expired());
    // The copy was the last owner of the command, so assigning an empty manager to it frees the
    // command.
    copy = manager;
    EXPECT_TRUE(command.expired());
}

}  // namespace
