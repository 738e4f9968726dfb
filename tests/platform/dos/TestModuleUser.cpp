// A module without an export table of its own that needs one with a table (dostestmod).
extern "C" int TestAdd(int a, int b);

extern "C" int TestAddTwice(int a, int b) {
    return TestAdd(TestAdd(a, b), b);
}
