#pragma once

#include <cstdint>
#include <list>
#include <memory>
#include <set>
#include <string>

#include "framework/core/Export.h"

namespace tqUndo {

using EventSet = std::set<std::string>;

// One step that can be taken back.
class TRESK_API Command {
public:
    Command(std::string name, uint32_t id);
    Command(const Command& other);
    Command& operator=(const Command& other);
    virtual ~Command();

    virtual bool IsSameType(const Command& other) const = 0;
    virtual bool operator==(const Command& other) const = 0;
    // Exchanges the state that the command holds with the present one, so that calls undo and redo in turn.
    virtual void Execute() = 0;
    virtual void SetEvents(const EventSet& events);

    const std::string& getName() const;
    uint32_t& getID();
    const EventSet& getEvents() const;

private:
    std::string m_name;
    uint32_t m_id;
    EventSet m_events;
};

enum EInsertToStackType { kInsertToUndoStack, kInsertToRedoStack };

using TTUndoCommandType = Command;

class TRESK_API TCUndoManagerAbs {
public:
    TCUndoManagerAbs();
    TCUndoManagerAbs(const TCUndoManagerAbs& other);
    TCUndoManagerAbs& operator=(const TCUndoManagerAbs& other);
    virtual ~TCUndoManagerAbs();

    // The command takes the pending events with it. A new undo step discards what could have been redone.
    virtual void InsertCommand(std::shared_ptr<TTUndoCommandType> command, EInsertToStackType where) = 0;
    // Both do nothing when their stack is empty.
    virtual void Undo() = 0;
    virtual void Redo() = 0;
    virtual bool CanUndo() const = 0;
    virtual bool CanRedo() const = 0;
    // Position 0 is the step that would be taken next. A position past the end gives an empty name.
    virtual unsigned GetUndoStackSize() const = 0;
    virtual std::string GetUndoCommandName(unsigned position) const = 0;
    virtual unsigned GetRedoStackSize() const = 0;
    virtual std::string GetRedoCommandName(unsigned position) const = 0;
    // Steps beyond this depth are forgotten, the farthest first.
    virtual void setUndoLevel(uint16_t depth) = 0;
    virtual uint16_t getUndoLevel() const = 0;

    // Pending events name the changes that belong to the next command. A manager that does not keep them reports
    // one, so that its users always record.
    virtual void addEvent(const std::string& name);
    virtual void clearEvents();
    virtual unsigned getNumPendingEvents() const;
    virtual bool IsDirty() const;
    virtual void SetClean();
};

using TTUndoManagerType = TCUndoManagerAbs;

// Copies share their commands. A lack of memory ends with a trace line and changes nothing: a command that cannot go in
// is dropped and the pending events wait for the next, an event that cannot be kept is left out, and a name is empty.
class TRESK_API TCUndoManager : public TCUndoManagerAbs {
public:
    static constexpr uint16_t kDefaultUndoLevel = 20;

    explicit TCUndoManager(uint16_t depth = kDefaultUndoLevel);
    TCUndoManager(const TCUndoManager& other);
    TCUndoManager& operator=(const TCUndoManager& other);
    ~TCUndoManager() override;

    void InsertCommand(std::shared_ptr<TTUndoCommandType> command, EInsertToStackType where) override;
    void Undo() override;
    void Redo() override;
    bool CanUndo() const override;
    bool CanRedo() const override;
    unsigned GetUndoStackSize() const override;
    std::string GetUndoCommandName(unsigned position) const override;
    unsigned GetRedoStackSize() const override;
    std::string GetRedoCommandName(unsigned position) const override;
    void setUndoLevel(uint16_t depth) override;
    uint16_t getUndoLevel() const override;

    void addEvent(const std::string& name) override;
    void clearEvents() override;
    unsigned getNumPendingEvents() const override;
    bool IsDirty() const override;
    void SetClean() override;

    // The steps taken since SetClean; negative when more were undone than done.
    long GetCleanCount() const;

private:
    // The front is the nearest step.
    using Stack = std::list<std::shared_ptr<Command>>;

    void Step(Stack& from, Stack& to, long direction);
    void ForgetExcess();

    Stack m_undoStack;
    Stack m_redoStack;
    uint16_t m_depth;
    long m_cleanCount = 0;
    EventSet m_pendingEvents;
};

}  // namespace tqUndo
