#pragma once

#include "framework/CompositePart.h"

#include <vector>

// Walks over what parts hold of each other: a part with its pieces, and the
// chain of masters that a question about a part may follow.

// A part and its pieces, depth first.
template <class F> void ForEachPiece(CPart* part, const F& f)
{
    f(part);
    if (auto* composite = dynamic_cast<CCompositePart*>(part))
        for (const auto& piece : composite->GetSubParts())
            ForEachPiece(piece.get(), f);
}

// What goes when the part goes: itself and its pieces.
inline std::vector<CPart*> PartAndPieces(CPart& part)
{
    std::vector<CPart*> parts;
    ForEachPiece(&part, [&parts](CPart* each) { parts.push_back(each); });
    return parts;
}

// Marks a part as asked for the length of a question that goes on to its
// master (which may ask its own master in turn). A part asked again before
// the question has returned is on a chain of masters that loops, which only
// a damaged file makes: the walk stops there rather than for ever.
class CMasterWalk
{
public:
    explicit CMasterWalk(const CPart* part);
    ~CMasterWalk();
    CMasterWalk(const CMasterWalk&) = delete;
    CMasterWalk& operator=(const CMasterWalk&) = delete;

    // The part was already being asked: answer without following its master.
    bool Looped() const { return !m_entered; }

private:
    bool m_entered = false;
};
