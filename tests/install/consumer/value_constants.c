/* Both drivers' headers in one program, with their value constants. */
#include <stdio.h>

#include <ondrim.h>
#include <ondris.h>

int main(void) {
    printf("LE=%d CURR=%d\n", ONDRIM_VAL_INPUT_SIGNAL_BURST_TYPE_LE, ONDRIM_VAL_RESULT_TYPE_CURR);
    return 0;
}
