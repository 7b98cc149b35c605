# Every generated file of the tree is what its generator in tools/ makes
# now: tools/regen regenerates all of them into a scratch folder and
# compares (make regen rewrites them).
exec tools/regen --check
