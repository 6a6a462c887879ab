#pragma once

class CQuestion;

// What the question window reads to show a question: its text, and its answers or, for the
// interactive kinds, its parsed question XML.
void readShownContent(CQuestion& question);
