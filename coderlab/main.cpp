// coderlab: the practical "Изучение работы нелинейного кодера".
#include "coderlab/program.h"

int main(int argc, char** argv) {
    return coderlab::RunProgram(argc, argv);
}
