/*
 * Declares one class for each role, adding no state and inheriting the base constructors, so a
 * role can be built just as a PlayerBase is. The single override hands its list to the base class;
 * a new role needs the same override and a list of its own.
 */
#pragma once

#include "Code/MatchEngine/Players/PlayerBase.h"

// The outfield roles. They differ only in the behaviours that follow the common ones; Roles.cpp holds the lists.

namespace Velmora::MatchEngine::Players {

class Back : public PlayerBase {
public:
    using PlayerBase::PlayerBase;

protected:
    // Const and protected: the list depends on the role alone, and outside code reaches it only
    // through the base.
    BehaviourList PrivateBehaviours() const override;
};

class Defender : public PlayerBase {
public:
    using PlayerBase::PlayerBase;

protected:
    BehaviourList PrivateBehaviours() const override;
};

class DefensiveMidfielder : public PlayerBase {
public:
    using PlayerBase::PlayerBase;

protected:
    BehaviourList PrivateBehaviours() const override;
};

class Midfielder : public PlayerBase {
public:
    using PlayerBase::PlayerBase;

protected:
    BehaviourList PrivateBehaviours() const override;
};

class Wing : public PlayerBase {
public:
    using PlayerBase::PlayerBase;

protected:
    BehaviourList PrivateBehaviours() const override;
};

class AttackingMidfielder : public PlayerBase {
public:
    using PlayerBase::PlayerBase;

protected:
    BehaviourList PrivateBehaviours() const override;
};

class AttackingWing : public PlayerBase {
public:
    using PlayerBase::PlayerBase;

protected:
    BehaviourList PrivateBehaviours() const override;
};

// The role placed furthest forward by its list, which has no entry for joining an attack.
class Scorer : public PlayerBase {
public:
    using PlayerBase::PlayerBase;

protected:
    BehaviourList PrivateBehaviours() const override;
};

} // namespace Velmora::MatchEngine::Players
