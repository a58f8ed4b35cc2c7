/*
 * Checks what the Note constructor derives from its arguments: without a previous index the note
 * refers to itself, and noteScore depends on the sustain flag.
 */
#include "chart/Note.h"

#include <gtest/gtest.h>

TEST(Note, ConstructorRule) {
    const Note plain(120.5f, 2, 5);
    EXPECT_EQ(plain.strumTime, 120.5f);
    EXPECT_EQ(plain.noteData, 2);
    EXPECT_EQ(plain.prevNote, 5); // none given: the note itself
    EXPECT_FALSE(plain.isSustainNote);
    EXPECT_EQ(plain.noteScore, 1.0f);
    EXPECT_FALSE(plain.mustPress);
    EXPECT_FALSE(plain.canBeHit);
    EXPECT_FALSE(plain.tooLate);
    EXPECT_FALSE(plain.wasGoodHit);
    EXPECT_EQ(plain.sustainLength, 0.0f);

    const Note piece(10, 1, 7, 6, true);
    EXPECT_EQ(piece.prevNote, 6);
    EXPECT_TRUE(piece.isSustainNote);
    EXPECT_FLOAT_EQ(piece.noteScore, 0.2f);

    // A previous index alone does not lower noteScore; only the sustain flag does.
    const Note linked(10, 1, 7, 3);
    EXPECT_EQ(linked.prevNote, 3);
    EXPECT_EQ(linked.noteScore, 1.0f);
    EXPECT_EQ(Note::swagWidth, 112.0f);
}
