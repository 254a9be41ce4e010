// Every number by which a proposal is shaped, with why it is what it is.
#pragma once

#include <cstddef>

// A submenu lists at most so many scripts before it is split one level down: about what a
// screen shows without scrolling, and what an eye takes in at a glance.
const size_t kMostScripts = 25;

// At most so many submenus at the top, the last one for the scripts that share nothing: more
// are no longer read as a menu but searched as a list.
const size_t kMostTopLevel = 15;

// No script stands more than so many submenus below the menu: a third level is hard to reach
// with the mouse and hides what it holds.
const size_t kDeepestLevel = 2;

// A submenu lists at most so many concepts in its title ("Rests, Tuplets, Grace Notes & Beams"):
// longer titles are read as lists, not names. One that holds more of a section is named for the
// section ("Notes & Rhythm").
const size_t kMostNamedConcepts = 4;

// A group of scripts that share a word or category, not a concept, needs so many scripts: two
// scripts that share a word are as often chance as kin.
const size_t kFewestShared = 3;

// A MOVEALL line catches new scripts by a phrase that so many of its submenu's scripts, of
// different texts, begin with (SharedPhrases.h).
const size_t kFewestSharingAPhrase = 2;

// A script that shares nothing joins a topic where at least so many of the topic's scripts
// share one of its nouns...
const size_t kFewestSharingToJoin = 2;
// ...and they make at least a part of one in so many of the topic's scripts: fewer say little.
const size_t kJoinedPartOneIn = 3;

// A category ("Measure Numbers: ...") has at most so many words before its colon or dash: more
// are a sentence ("How to use these scripts: a guide").
const size_t kLongestCategory = 3;

// No word of so few units is taken for a plural: "bus", "gas" and "has" are no plurals.
const size_t kShortestPlural = 4;

// A long word in capitals throughout shouts ("STAFF" is written "Staff" in a title); words of
// so many capitals or fewer are abbreviations ("MIDI", "PDF").
const size_t kLongestAbbreviation = 4;
