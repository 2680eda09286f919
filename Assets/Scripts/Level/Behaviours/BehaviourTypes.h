/*
 * Declares the call that registers the level's behaviour components.
 */
#pragma once

void RegisterBehaviourTypes();
