# lit configuration for the quillon command-line tests.
import os
import lit.formats

config.name = "quillon"
config.test_format = lit.formats.ShTest(execute_external=False)
config.suffixes = [".test"]
config.excludes = ["Inputs"]
config.test_source_root = os.path.dirname(__file__)
config.test_exec_root = os.path.join(config.build_dir, "tests", "cli", "out")

config.substitutions.append(("%quillon", config.quillon_bin))
# The test-only program that prints the value of one pass.
config.substitutions.append(("%pass_dump", os.path.join(config.build_dir, "tests", "pass_dump", "quillon-pass-dump")))
# The standard block interface as this build compiled it, and the launcher that finds it, run on
# this build (already up to date) rather than on the release build it defaults to.
config.substitutions.append(("%stdlib", os.path.join(config.build_dir, "lib")))
config.substitutions.append(("%launcher", "env QUILLON_BUILD=" + config.build_dir + " " + os.path.join(config.quillon_src, "scripts", "quillon")))
config.substitutions.append(("%build", config.build_dir))
config.substitutions.append(("%src", config.quillon_src))
# Exact text: write expectations as "CHECK:text", no blank after the colon.
config.substitutions.append(("%FileCheck", config.filecheck + " --strict-whitespace --match-full-lines"))
config.substitutions.append(("%inputs", os.path.join(config.test_source_root, "Inputs")))
config.substitutions.append(("%fixtures", os.path.join(os.path.dirname(config.test_source_root), "fixtures")))
config.substitutions.append(("%corpus", config.corpus))
if config.not_tool:
    config.substitutions.append(("%not", config.not_tool))
config.environment["TMPDIR"] = os.environ.get("TMPDIR", "/tmp")
# Under the sanitizers a short run of the program spends half its time registering every global at
# start and scanning for leaks at exit. The unit tests and fuzz targets keep both checks; here they
# would double the cost of over a thousand short runs.
config.environment["ASAN_OPTIONS"] = ":".join(
    o for o in ("detect_leaks=0:report_globals=0", os.environ.get("ASAN_OPTIONS")) if o)
