#include "framework/core/Undo.h"

#include <iterator>
#include <utility>

#include "framework/core/Shield.h"

namespace tqUndo {

namespace {

std::string NameAt(const std::list<std::shared_ptr<Command>>& stack, unsigned position) {
    return position < stack.size() ? (*std::next(stack.begin(), position))->getName() : std::string();
}

}  // namespace

Command::Command(std::string name, uint32_t id) : m_name(std::move(name)), m_id(id) {}
Command::Command(const Command&) = default;
Command& Command::operator=(const Command&) = default;
Command::~Command() = default;
void Command::SetEvents(const EventSet& events) { m_events = events; }
const std::string& Command::getName() const { return m_name; }
uint32_t& Command::getID() { return m_id; }
const EventSet& Command::getEvents() const { return m_events; }

TCUndoManagerAbs::TCUndoManagerAbs() = default;
TCUndoManagerAbs::TCUndoManagerAbs(const TCUndoManagerAbs&) = default;
TCUndoManagerAbs& TCUndoManagerAbs::operator=(const TCUndoManagerAbs&) = default;
TCUndoManagerAbs::~TCUndoManagerAbs() = default;
void TCUndoManagerAbs::addEvent(const std::string&) {}
void TCUndoManagerAbs::clearEvents() {}
unsigned TCUndoManagerAbs::getNumPendingEvents() const { return 1; }
bool TCUndoManagerAbs::IsDirty() const { return false; }
void TCUndoManagerAbs::SetClean() {}

TCUndoManager::TCUndoManager(uint16_t depth) : m_depth(depth) {}
TCUndoManager::TCUndoManager(const TCUndoManager&) = default;
TCUndoManager& TCUndoManager::operator=(const TCUndoManager&) = default;
TCUndoManager::~TCUndoManager() = default;

void TCUndoManager::InsertCommand(std::shared_ptr<TTUndoCommandType> command, EInsertToStackType where) {
    if (!command) return;
    ShieldedOrEmpty([&] {
        // The command goes in before anything is forgotten, so that a lack of memory changes neither stack.
        if (!m_pendingEvents.empty()) command->SetEvents(m_pendingEvents);
        const long undoSteps = static_cast<long>(m_undoStack.size());
        Stack& to = where == kInsertToRedoStack ? m_redoStack : m_undoStack;
        to.push_front(std::move(command));
        m_pendingEvents.clear();
        if (where != kInsertToRedoStack) {
            // A clean state among the discarded steps is gone for good: put it beyond the reach of Undo.
            if (m_cleanCount < 0) m_cleanCount = undoSteps + 1;
            m_redoStack.clear();
            ++m_cleanCount;
        }
        ForgetExcess();
    });
}

void TCUndoManager::Undo() { Step(m_undoStack, m_redoStack, -1); }
void TCUndoManager::Redo() { Step(m_redoStack, m_undoStack, +1); }

void TCUndoManager::Step(Stack& from, Stack& to, long direction) {
    if (from.empty()) return;
    // The books are settled first, and the command is held, because it runs hooks that may come back here.
    const std::shared_ptr<Command> command = from.front();
    to.splice(to.begin(), from, from.begin());
    m_cleanCount += direction;
    ForgetExcess();
    command->Execute();
}

void TCUndoManager::ForgetExcess() {
    for (Stack* stack : {&m_undoStack, &m_redoStack}) {
        if (stack->size() > m_depth) stack->resize(m_depth);
    }
}

bool TCUndoManager::CanUndo() const { return !m_undoStack.empty(); }
bool TCUndoManager::CanRedo() const { return !m_redoStack.empty(); }
unsigned TCUndoManager::GetUndoStackSize() const { return m_undoStack.size(); }
std::string TCUndoManager::GetUndoCommandName(unsigned position) const {
    return ShieldedOrEmpty([&] { return NameAt(m_undoStack, position); });
}
unsigned TCUndoManager::GetRedoStackSize() const { return m_redoStack.size(); }
std::string TCUndoManager::GetRedoCommandName(unsigned position) const {
    return ShieldedOrEmpty([&] { return NameAt(m_redoStack, position); });
}

void TCUndoManager::setUndoLevel(uint16_t depth) {
    m_depth = depth;
    ForgetExcess();
}

uint16_t TCUndoManager::getUndoLevel() const { return m_depth; }
void TCUndoManager::addEvent(const std::string& name) {
    ShieldedOrEmpty([&] { m_pendingEvents.insert(name); });
}
void TCUndoManager::clearEvents() { m_pendingEvents.clear(); }
unsigned TCUndoManager::getNumPendingEvents() const { return m_pendingEvents.size(); }
bool TCUndoManager::IsDirty() const { return m_cleanCount != 0; }
void TCUndoManager::SetClean() { m_cleanCount = 0; }
long TCUndoManager::GetCleanCount() const { return m_cleanCount; }

}  // namespace tqUndo
