#!/usr/bin/env python3
"""The ondri package against zarnemu: sessions, configuration, measurement, results, value
constants, errors with the driver's text and warnings.  ondri_package_test.py <zarnemu>"""

import os
import subprocess
import sys
import time
import unittest
import warnings

import ondri

try:  # the package returns numpy arrays when numpy is there, lists otherwise
    import numpy
except ImportError:
    numpy = None

ZARNEMU = sys.argv[1]
M = None  # ondri.ondrim, loaded with the package


class Emulator:
    def __enter__(self):
        self.process = subprocess.Popen([ZARNEMU, "--port", "0"], stdout=subprocess.PIPE,
                                        text=True)
        self.resource = self.process.stdout.readline().strip()
        return self

    def __exit__(self, *exc):
        self.process.terminate()  # the emulator this test started, by its own handle
        self.process.wait(timeout=10)
        self.process.stdout.close()


class MeasurementSession(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.emulator = Emulator().__enter__()

    @classmethod
    def tearDownClass(cls):
        cls.emulator.__exit__()

    def test_transmitter_test_runs_and_returns_results(self):
        with ondri.Measurement(self.emulator.resource, reset=True) as tester:
            tester.ConfigureInputSignalBurstType(1, M.INPUT_SIGNAL_BURST_TYPE.LE)
            tester.ConfigureInputSignalPHYLE(1, M.INPUT_SIGNAL_PHY_LE.LE1M)
            tester.ConfigureAnalyzer(1, 0.0, 5.0, 2402e6)
            tester.SetAttributeViInt32("i1", M.ATTR_MULTI_EVAL_MEASUREMENT_REPETITION_MODE,
                                       M.MULTI_EVAL_MEASUREMENT_REPETITION_MODE.SING)
            self.assertEqual(tester.GetAttributeViInt32("i1", M.ATTR_INPUT_SIGNAL_BURST_TYPE),
                             2)
            tester.MEvalMeasInit(1)
            for _ in range(200):
                state = tester.QueryMEvalMeasurementStatus(1)
                if state.mainState == M.MAIN_STATE.RDY:
                    break
                time.sleep(0.05)
            self.assertEqual(state.mainState, M.MAIN_STATE.RDY)
            modulation = tester.FetchMEvalMeasLowEnergyResults(1, M.RESULT_TYPE.CURR,
                                                               arraySize=64)
            self.assertEqual(modulation.reliability, 0)
            self.assertGreater(len(modulation.results), 0)
            self.assertLessEqual(len(modulation.results), 64)
            verdicts = tester.QueryMEvalMeasLowEnergyLimitCheckResults(1, M.RESULT_TYPE.CURR)
            self.assertEqual(len(verdicts.results), len(modulation.results))
            self.assertTrue(set(verdicts.results) <= {-1, 0, 1, 2})
            self.assertIn("ZARN", tester.GetAttributeViString("", M.ATTR_INSTRUMENT_MODEL))
            # The precise siblings read the same reply the integer forms truncate.
            for integer, precise in (
                    (tester.FetchMEvalMeasPVTLowEnergyResults(1, M.RESULT_TYPE.CURR),
                     tester.FetchMEvalMeasPVTLowEnergyResultsReal64(1, M.RESULT_TYPE.CURR)),
                    (tester.FetchMEvalMeasSpectrumACPLowEnergyResults(1),
                     tester.FetchMEvalMeasSpectrumACPLowEnergyResultsReal64(1))):
                self.assertEqual(list(integer.results), [int(v) for v in precise.results])
                self.assertTrue(any(v != int(v) for v in precise.results))

    def test_arrays_are_numpy_arrays_when_numpy_is_there_else_lists(self):
        # The build names the kind it expects, so that a missing numpy cannot pass unseen.
        expected = os.environ.get("ONDRI_TEST_ARRAYS")
        self.assertEqual(expected, "numpy" if numpy is not None else "list")
        with ondri.Measurement(self.emulator.resource, reset=True) as tester:
            tester.ConfigureInputSignalBurstType(1, M.INPUT_SIGNAL_BURST_TYPE.LE)
            tester.SetAttributeViInt32("i1", M.ATTR_MULTI_EVAL_MEASUREMENT_REPETITION_MODE,
                                       M.MULTI_EVAL_MEASUREMENT_REPETITION_MODE.SING)
            tester.MEvalMeasInit(1)
            for _ in range(200):
                if tester.QueryMEvalMeasurementStatus(1).mainState == M.MAIN_STATE.RDY:
                    break
                time.sleep(0.05)
            reals = tester.FetchMEvalMeasLowEnergyResults(1, M.RESULT_TYPE.CURR, arraySize=64)
            verdicts = tester.QueryMEvalMeasLowEnergyLimitCheckResults(1, M.RESULT_TYPE.CURR)
            self.assertGreater(len(reals.results), 1)
            if numpy is None:
                self.assertIsInstance(reals.results, list)
                self.assertIsInstance(verdicts.results, list)
                return
            self.assertIsInstance(reals.results, numpy.ndarray)
            self.assertEqual(reals.results.dtype, numpy.float64)
            self.assertEqual(reals.results.shape, (len(verdicts.results),))
            self.assertEqual(verdicts.results.dtype, numpy.int32)
            # A copy of the driver's buffer, not a view of it: the next call leaves it alone.
            first = reals.results.copy()
            tester.FetchMEvalMeasLowEnergyResults(1, M.RESULT_TYPE.AVER, arraySize=64)
            self.assertTrue(numpy.array_equal(first, reals.results))

    def test_negative_status_raises_with_code_and_driver_text(self):
        with ondri.Measurement(self.emulator.resource) as tester:
            with self.assertRaises(ondri.OndriError) as raised:
                tester.ConfigureInputSignalBurstType(1, 7)
            self.assertLess(raised.exception.code, 0)
            self.assertIn("Burst Type", raised.exception.text)
            tester.ConfigureAutoSystemErrQuery(True)
            with self.assertRaises(ondri.OndriError) as raised:
                tester.WriteInstrData("NO:SUCH:COMMAND")
                tester.ConfigureAnalyzer(1, 0.0, 5.0, 2402e6)
            self.assertIn("Undefined header", raised.exception.text)
            tester.ClearStatus()

    def test_failed_open_raises_the_session_less_error(self):
        with self.assertRaises(ondri.OndriError) as raised:
            ondri.Measurement("TCPIP::127.0.0.1::1::SOCKET")
        self.assertTrue(raised.exception.text)

    def test_session_lock_is_on_and_close_ends_the_session(self):
        tester = ondri.Measurement(self.emulator.resource, options="QueryInstrStatus=1")
        self.assertEqual(tester.options, "MultiThreadLocking=1,QueryInstrStatus=1")
        # The option is taken by the session, not left over as a driver set-up token.
        self.assertNotIn("MultiThreadLocking",
                         tester.GetAttributeViString("", M.ATTR_DRIVER_SETUP))
        with ondri.Measurement(self.emulator.resource, options="multithreadlocking=0") as own:
            self.assertEqual(own.options, "multithreadlocking=0")
        handle = tester.handle
        tester.close()
        self.assertEqual(tester.handle, 0)
        self.assertNotEqual(handle, 0)

    def test_parameter_constants_choose_the_command(self):
        # The limit type of the deviation limits is a word table of its own, numbered from 1.
        self.assertEqual([(v.name, int(v)) for v in M.DEVIATION_TYPE],
                         [("DAV", 1), ("DMAX", 2), ("DMIN", 3)])
        self.assertEqual(M.VAL_DEVIATION_TYPE_DMIN, M.DEVIATION_TYPE.DMIN)
        with ondri.Measurement(self.emulator.resource, reset=True) as tester:
            tester.ConfigureMEvalLimitsLowEnergyFrequencyDeviation(
                1, M.DEVIATION_TYPE.DMIN, [123000.0, 234000.0], [1, 0, 1, 1])
            stored = tester.QueryViString("CONF:BLU:MEAS1:MEV:LIM:LEN:DMIN?").strip().split(",")
            self.assertEqual([float(v) for v in stored], [123000.0, 234000.0, 1, 0, 1, 1])

    def test_input_arrays_and_wrong_calls(self):
        with ondri.Measurement(self.emulator.resource) as tester:
            tester.ConfigureInputSignalBasicBurstSettings(
                1, M.INPUT_SIGNAL_BASIC_PACKET_TYPE.DH1, M.INPUT_SIGNAL_BASIC_RATE_PATTERN.P11,
                [27, 183, 339], [1, 1, 1])
            with self.assertRaises(TypeError):
                tester.ConfigureAnalyzer(1, 0.0)
            with self.assertRaises(AttributeError):
                tester.NoSuchExport()


class SignalingSession(unittest.TestCase):
    def test_signaling_exports_are_methods(self):
        with Emulator() as emulator, ondri.Signaling(emulator.resource) as signaling:
            self.assertIn("ZARN", signaling.IDQueryResponse())
            self.assertEqual(signaling.QueryViInt32("*ESR?") & ~0xFF, 0)
            with warnings.catch_warnings(record=True) as caught:
                warnings.simplefilter("always")
                text = signaling.IDQueryResponse(bufferSize=5)
            self.assertEqual(len(text), 4)
            self.assertTrue(any(isinstance(w.message, ondri.OndriWarning) for w in caught))

    def test_type_parameters_accept_exactly_their_value_constants(self):
        # The values the manifest lists for a type chosen through the driver's own table are
        # the ones the driver takes; every other type is refused.
        exports = {e["name"]: e for e in ondri._manifest.load("ondris")[0]["exports"]}
        cases = (("ConfigureRXQLevelStep", 1.0), ("ConfigureRXQIgnoreTestEnd", True),
                 ("ConfigureRXQLEIntegrity", True), ("ConfigureSignalingLimits", 1))
        with Emulator() as emulator, ondri.Signaling(emulator.resource) as signaling:
            for name, value in cases:
                parameter = exports["ondris_" + name]["params"][2]
                allowed = {v["value"] for v in parameter["values"]}
                for selector in range(-1, 24):
                    with self.subTest(export=name, type=selector):
                        call = getattr(signaling, name)
                        arguments = (1, selector, value) + ((50.0,) if "Limits" in name else ())
                        if selector in allowed:
                            call(*arguments)
                        else:
                            with self.assertRaises(ondri.OndriError):
                                call(*arguments)
        self.assertEqual(allowed, set(range(23)) - {2})
        self.assertEqual(ondri.ondris.BURST_AND_MEASUREMENT_TYPE.LE_2M, 5)


class OptionStringWarning(unittest.TestCase):
    def test_an_option_the_driver_does_not_know_warns_and_the_session_opens(self):
        with warnings.catch_warnings(record=True) as caught:
            warnings.simplefilter("always")
            tester = ondri.Measurement("TCPIP::127.0.0.1::5025::SOCKET",
                                       options="Simulate=1,Foo=Bar")
        with tester:
            self.assertNotEqual(tester.handle, 0)
            self.assertEqual([type(w.message) for w in caught], [ondri.OndriWarning])
            warning = caught[0].message
            self.assertEqual(warning.code, 0x3FFC004B)
            self.assertIn("Primary Error: (Hex 0x3FFC004B)", warning.text)
            self.assertIn("Option string token 'Foo=Bar': 'foo' is not an option name",
                          warning.text)
            self.assertEqual(tester.GetAttributeViString("", M.ATTR_DRIVER_SETUP), "Foo=Bar")


if __name__ == "__main__":
    M = ondri.ondrim
    unittest.main(argv=sys.argv[:1])
