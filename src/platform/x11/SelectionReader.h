#pragma once
// Reads a selection that another client owns: asks the owner to convert it
// into a target, waits for the answer (a bounded time, other events stay
// queued) and collects the data, in pieces when the owner sends it
// incrementally.

#include <optional>
#include <string>

typedef unsigned long Atom;
typedef unsigned long XID;

namespace x11 {

class Connection;

class SelectionReader {
public:
    static constexpr int kTimeoutMs = 1000; // per answer and per piece

    SelectionReader(Connection& connection, XID requestor)
        : m_connection(connection), m_requestor(requestor) {}

    // The selection's data in `target`, or nullopt when the owner refuses,
    // does not answer in time or goes away.
    std::optional<std::string> read(Atom selection, Atom target);

private:
    // The whole property, deleted after reading; nullopt when it is missing.
    std::optional<std::string> take(Atom* type = nullptr);
    std::optional<std::string> readPieces();

    Connection& m_connection;
    XID m_requestor;
};

} // namespace x11
