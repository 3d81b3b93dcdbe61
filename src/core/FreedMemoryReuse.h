#pragma once

namespace korvanta {

// Every load derives one block of about 18 MB of chart points and frees the previous one. With glibc's
// defaults such a block is mapped afresh each time and the kernel clears it page by page, which costs more
// than computing the points. Called once at start-up, this keeps large freed blocks in the process (up to
// 128 MB) for the next load to reuse.
void keepFreedMemoryForReuse();

} // namespace korvanta
